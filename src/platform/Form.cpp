#include "platform/Form.h"

#include <QApplication>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <map>

namespace {
std::map<std::string, Forms::Factory>& fabriken()
{
    static std::map<std::string, Forms::Factory> f;
    return f;
}

// Loaded windows in the order they were loaded.
std::vector<QPointer<Form>>& geladen()
{
    static std::vector<QPointer<Form>> g;
    return g;
}

std::string klein(std::string s)
{
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

Form::Form(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form()
{
    Forms::Entfernen(this);
}

void Form::Show()
{
    show();
    raise();
    activateWindow();
}

void Form::Hide()
{
    hide();
}

bool Form::Unload(int unloadMode)
{
    if (unloading_ || handlerLaufen_) return true;
    if (laeuft_) {
        // The run ends first; its guard unloads the window when it goes.
        schliessenNachLauf_ = true;
        if (abbrechen_) abbrechen_();
        hide();
        return false;
    }
    int cancel = 0;
    handlerLaufen_ = true;
    Form_QueryUnload(cancel, unloadMode);
    if (!cancel) Form_Unload(cancel);
    handlerLaufen_ = false;
    if (cancel) return false;
    unloading_ = true;
    hide();
    Forms::Entfernen(this);
    deleteLater();
    return true;
}

bool Form::LaufBeginnen(std::function<void()> abbrechen)
{
    if (laeuft_) return false;
    laeuft_ = true;
    schliessenNachLauf_ = false;
    abbrechen_ = std::move(abbrechen);
    return true;
}

void Form::LaufBeenden()
{
    laeuft_ = false;
    abbrechen_ = nullptr;
    if (schliessenNachLauf_) {
        schliessenNachLauf_ = false;
        Unload();
    }
}

Form::Lauf::Lauf(Form& fenster) : Lauf(fenster, Laufart()) {}

Form::Lauf::Lauf(Form& fenster, Laufart art) : fenster_(fenster)
{
    begonnen_ = fenster_.LaufBeginnen(std::move(art.abbrechen));
    if (!begonnen_) return;
    if (art.sanduhr) sanduhr_.emplace();
    sperren_ = std::move(art.sperren);
    if (sperren_) sperren_(true);
}

Form::Lauf::~Lauf()
{
    if (!begonnen_) return;
    SanduhrEnde();
    Entsperren();
    fenster_.LaufBeenden();
}

void Form::Lauf::Entsperren()
{
    if (!sperren_) return;
    const auto sperren = std::move(sperren_);
    sperren_ = nullptr;
    sperren(false);
}

void Form::Lauf::SanduhrEnde()
{
    sanduhr_.reset();
}

void Form::Zentrieren()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->availableGeometry();
    move(g.left() + (g.width() - frameGeometry().width()) / 2, g.top() + (g.height() - frameGeometry().height()) / 2);
}

bool Form::event(QEvent* e)
{
    // Once per activation: showing the window activates it too, and a message box or
    // dialog the window opens (or another program) takes the focus without the
    // window ceasing to be the program's active one. Only another window of the
    // program, or hiding, ends an activation.
    switch (e->type()) {
    case QEvent::Show:
        // Shown again (from the menu) after it was closed during a run: the user wants
        // the window, so it stays when the run returns.
        schliessenNachLauf_ = false;
        if (!aktiviert_) {
            aktiviert_ = true;
            Form_Activate();
        }
        break;
    case QEvent::Hide:
        aktiviert_ = false;
        break;
    case QEvent::ActivationChange:
        if (isActiveWindow()) {
            if (!aktiviert_) {
                aktiviert_ = true;
                Form_Activate();
            }
        } else if (qobject_cast<Form*>(QApplication::activeWindow())) {
            aktiviert_ = false;
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing is unloading; the window deletes itself when the handlers agree.
    event->ignore();
    if (!unloading_) Unload(0);
}

bool Forms::Register(const std::string& name, Factory factory)
{
    fabriken()[name] = std::move(factory);
    return true;
}

void Forms::Unregister(const std::string& name)
{
    fabriken().erase(name);
}

Forms::Factory Forms::Fabrik(const std::string& name)
{
    auto it = fabriken().find(name);
    return it == fabriken().end() ? Factory() : it->second;
}

bool Forms::Known(const std::string& name)
{
    return fabriken().count(name) > 0;
}

std::vector<std::string> Forms::Namen()
{
    std::vector<std::string> r;
    for (const auto& [name, fabrik] : fabriken()) r.push_back(name);
    return r;
}

Form* Forms::Find(const std::string& name)
{
    for (auto& p : geladen())
        if (p && !p->IsUnloading() && p->objectName().toStdString() == name) return p.data();
    return nullptr;
}

bool Forms::Loaded(const std::string& name)
{
    const std::string n = klein(name);
    for (auto& p : geladen())
        if (p && !p->IsUnloading() && klein(p->objectName().toStdString()) == n) return true;
    return false;
}

Form* Forms::Get(const std::string& name)
{
    if (Form* f = Find(name)) return f;
    auto it = fabriken().find(name);
    if (it == fabriken().end()) return nullptr;
    Form* f = it->second();
    geladen().emplace_back(f);
    f->Form_Load();
    // The load handler may have unloaded the window again.
    return Find(name);
}

Form* Forms::Show(const std::string& name)
{
    Form* f = Get(name);
    if (f) f->Show();
    return f;
}

void Forms::Unload(const std::string& name)
{
    if (Form* f = Find(name)) f->Unload();
}

std::vector<Form*> Forms::AllLoaded()
{
    std::vector<Form*> r;
    for (auto& p : geladen())
        if (p && !p->IsUnloading()) r.push_back(p.data());
    return r;
}

void Forms::UnloadAll(Form* ausser)
{
    for (Form* f : AllLoaded())
        if (f != ausser) f->Unload();
}

void Forms::Entfernen(Form* form)
{
    auto& g = geladen();
    for (auto it = g.begin(); it != g.end();) {
        if (!*it || it->data() == form) it = g.erase(it);
        else ++it;
    }
}

bool FormGeladen(const std::string& name)
{
    return Forms::Loaded(name);
}
