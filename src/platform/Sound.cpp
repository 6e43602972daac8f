#include "platform/Sound.h"

#include <QApplication>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <map>

namespace {
SoundRecorder& recorder()
{
    static SoundRecorder r;
    return r;
}

// One effect per sound, kept for the whole run so that replaying does not reload it.
std::map<int32_t, QPointer<QSoundEffect>>& effekte()
{
    static std::map<int32_t, QPointer<QSoundEffect>> e;
    return e;
}
}  // namespace

void SetzeSoundRecorder(SoundRecorder r) { recorder() = std::move(r); }

void SoundSpielen(int32_t nummer)
{
    if (recorder()) {
        recorder()(nummer);
        return;
    }
    const QString quelle = QStringLiteral(":/sounds/%1.wav").arg(nummer);
    if (!QFile::exists(quelle)) {
        QApplication::beep();
        return;
    }
    // Without an output device the effect would only complain; stay silent.
    if (QMediaDevices::audioOutputs().isEmpty()) return;

    for (auto& [n, e] : effekte())
        if (e && n != nummer) e->stop();
    QPointer<QSoundEffect>& effekt = effekte()[nummer];
    if (!effekt) {
        effekt = new QSoundEffect(qApp);
        effekt->setSource(QUrl(QStringLiteral("qrc") + quelle));
    }
    effekt->stop();
    effekt->play();
}
