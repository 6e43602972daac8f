// Windows as single default instances: created and loaded on first use, unloaded
// on close, created anew on the next use.
#pragma once

#include <QWidget>

#include "platform/Sanduhr.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Form : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's objectName, for example "frmSTAT1".
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    // The load handler: runs once, right after the instance is created.
    virtual void Form_Load() {}
    // Unload handlers; setting Cancel to non-zero keeps the window loaded.
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    // What the window does each time it is shown and each time it becomes the
    // active window of the program (both happen when it is shown). Does nothing by default.
    virtual void Form_Activate() {}
    // What another window runs on this one without showing it (the menu's export
    // buttons press the export window's button through it). Does nothing by default.
    virtual void Ausfuehren() {}

    // Loads when needed, shows and raises the window without waiting for it.
    void Show();
    void Hide();
    // Runs the unload handlers; unless cancelled, hides the window, removes it from
    // the registry and destroys it later. Returns true when it was unloaded.
    // `unloadMode` is what Form_QueryUnload receives: 0 closed by the user through
    // the window's close box, 1 unloaded by code. An Unload called from within the
    // window's own unload handlers (a close button run by Form_Unload) returns true
    // at once and leaves the unloading to the outer call.
    bool Unload(int unloadMode = 1);
    bool IsUnloading() const { return unloading_; }

    // Centres the window on the screen, as windows do when they load.
    void Zentrieren();

    // What a long run of the window does besides running (Lauf below).
    struct Laufart {
        // Asks the run to end; closing or unloading the window during the run calls it.
        std::function<void()> abbrechen = {};
        // Locks (true) what would start another run, reload the series or change the
        // inputs; unlocks (false) when the run ends.
        std::function<void(bool)> sperren = {};
        // The busy pointer from the start of the run to its end.
        bool sanduhr = false;
    };

    // The guard of a long run inside a handler: one run at a time per window. While
    // it is on, closing or unloading the window does not unload it: the run is asked
    // to end, the window hides, and it unloads when the guard goes (the run has
    // returned), unless it was shown again meanwhile.
    //
    //     Lauf lauf(*this, {.abbrechen = [this] { abbruch_ = true; }});
    //     if (!lauf) return;  // a run is on already: nothing begun
    //
    // Leaving the scope ends the busy pointer, unlocks, ends the run and, when the
    // window was closed meanwhile, unloads it; so a handler ends it last. The run lets
    // the event loop in through the yields of platform/Laufkit.h.
    class [[nodiscard]] Lauf {
    public:
        [[nodiscard]] explicit Lauf(Form& fenster);
        [[nodiscard]] Lauf(Form& fenster, Laufart art);
        ~Lauf();
        Lauf(const Lauf&) = delete;
        Lauf& operator=(const Lauf&) = delete;

        // False when a run of the window was on already.
        explicit operator bool() const { return begonnen_; }
        // Unlocks now, where the handler sets some controls itself after the run; the
        // end of the run then does not unlock again.
        void Entsperren();
        // The normal pointer now (before a message box at the end of the run).
        void SanduhrEnde();

    private:
        Form& fenster_;
        std::function<void(bool)> sperren_;
        std::optional<Sanduhr> sanduhr_;
        bool begonnen_ = false;
    };
    // Whether a run of the window is on.
    bool Laeuft() const { return laeuft_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Runs Form_Activate; a window that handles events itself calls Form::event.
    bool event(QEvent* event) override;

private:
    bool LaufBeginnen(std::function<void()> abbrechen);
    void LaufBeenden();

    bool unloading_ = false;
    bool aktiviert_ = false;  // Form_Activate ran for the current activation
    bool handlerLaufen_ = false;
    bool laeuft_ = false;
    bool schliessenNachLauf_ = false;
    std::function<void()> abbrechen_;
};

class Forms {
public:
    using Factory = std::function<Form*()>;

    // Registers the factory of a window under its objectName; returns true.
    static bool Register(const std::string& name, Factory factory);
    // Removes a registration (tests put their own windows in place for a while).
    static void Unregister(const std::string& name);
    // The registered factory, or an empty one.
    static Factory Fabrik(const std::string& name);
    // True when a window of that name is built into the program.
    static bool Known(const std::string& name);
    // The names of every registered window, in name order.
    static std::vector<std::string> Namen();
    // The loaded instance, creating and loading it when needed; nullptr for an unknown name.
    static Form* Get(const std::string& name);
    // The loaded instance or nullptr; never creates one.
    static Form* Find(const std::string& name);
    // Whether a window of that name is loaded, ignoring case.
    static bool Loaded(const std::string& name);
    // Shows the window (loading it when needed); does nothing for an unknown name.
    static Form* Show(const std::string& name);
    // Unloads the window when it is loaded.
    static void Unload(const std::string& name);
    static std::vector<Form*> AllLoaded();
    // Unloads every loaded window except `ausser`.
    static void UnloadAll(Form* ausser = nullptr);

    template <class T>
    static T* Get(const std::string& name)
    {
        return dynamic_cast<T*>(Get(name));
    }
    template <class T>
    static T* Find(const std::string& name)
    {
        return dynamic_cast<T*>(Find(name));
    }

private:
    friend class Form;
    static void Entfernen(Form* form);
};

// Registers window class C under the objectName N (a string literal).
#define TESSARIL_FORM(C, N) \
    static const bool C##_registriert = Forms::Register(N, [] { return static_cast<Form*>(new C); })

// Whether a window of this name is loaded, ignoring case.
bool FormGeladen(const std::string& name);
