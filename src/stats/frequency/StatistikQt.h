// Small pieces the statistics windows share: controls placed in twips, background
// colours kept as &H00BBGGRR values, hints in the title bar and the busy pointer.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Steuerelemente.h"
#include "platform/TitelHinweise.h"

#include <cstdint>
#include <array>
#include <functional>
#include <map>
#include <vector>
#include <string>

class QWidget;

QComboBox* TwKombi(QWidget* eltern, const QString& name, int l, int t, int b, int h);
QLineEdit* TwText(QWidget* eltern, const QString& name, const QString& text, int l, int t, int b, int h);
QRadioButton* TwOption(QWidget* eltern, const QString& name, const QString& text, int l, int t, int b, int h);

// The background of a control as &H00BBGGRR (system colours &H8000000x allowed); the
// value is kept in the property "BackColor" so that callers read back exactly what
// was set.
void HintergrundSetzen(QWidget* w, uint32_t bgr);
uint32_t Hintergrund(const QWidget* w);
void VordergrundSetzen(QWidget* w, uint32_t bgr);
uint32_t Vordergrund(const QWidget* w);

// The hourglass pointer for the lifetime of the object.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// Prints `zeilen` as one document in millimetres, the text column placed by the
// margins `links` and `rechts` on the printer's page.
void ZeilenDrucken(const QString& dokument, int links, int rechts, const std::vector<std::string>& zeilen);

class ListBox;
// Replaces the lines of a list box (a sorted box sorts them).
void ListeFuellen(ListBox* liste, const std::vector<std::string>& zeilen);

// The number field of 49 labels, element i (1..49) at row (i-1)/7, column (i-1)%7;
// a click on a label calls `gewaehlt` with its number.
class Zahlenfeld : public QObject {
public:
    Zahlenfeld(QWidget* eltern, int l, int t, int b, int h, int abstandX, int abstandY,
               std::function<void(int)> gewaehlt);
    // Marks number k (cyan background, red bold text) and unmarks every other one.
    void Markieren(int k);
    std::array<QLabel*, 50> Bezeichnung6{};

private:
    std::function<void(int)> gewaehlt_;
};

inline QString QU(const std::string& s) { return QString::fromStdString(s); }
inline std::string SU(const QString& s) { return s.toStdString(); }
