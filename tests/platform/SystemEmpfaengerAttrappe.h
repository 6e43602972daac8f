// A stand-in for the win-table window while a test runs: registered under the
// receiver's name, it records every hand-over and, when it closes, goes back the way
// the real receiver does (a system window, else nothing).
#pragma once

#include <vector>

#include "platform/Form.h"
#include "platform/Systemuebergabe.h"

class EmpfaengerAttrappe : public Form, public SystemEmpfaenger {
public:
    EmpfaengerAttrappe() : Form(QString::fromLatin1(SystemEmpfaengerName)) {}
    void SystemUebernehmen(const Systemuebergabe& s) override { empfangen().push_back(s); }
    void Form_Unload(int&) override { zurueck() = SystemfensterZeigen(); }

    static std::vector<Systemuebergabe>& empfangen()
    {
        static std::vector<Systemuebergabe> e;
        return e;
    }
    static bool& zurueck()
    {
        static bool z = false;
        return z;
    }
};

// Puts the stand-in in place of the registered receiver (if any) while it lives.
class EmpfaengerErsetzen {
public:
    EmpfaengerErsetzen() : alt_(Forms::Fabrik(SystemEmpfaengerName))
    {
        Forms::Unload(SystemEmpfaengerName);
        EmpfaengerAttrappe::empfangen().clear();
        EmpfaengerAttrappe::zurueck() = false;
        Forms::Register(SystemEmpfaengerName, [] { return static_cast<Form*>(new EmpfaengerAttrappe); });
    }
    ~EmpfaengerErsetzen()
    {
        Forms::Unload(SystemEmpfaengerName);
        if (alt_) Forms::Register(SystemEmpfaengerName, alt_);
        else Forms::Unregister(SystemEmpfaengerName);
    }
    EmpfaengerErsetzen(const EmpfaengerErsetzen&) = delete;
    EmpfaengerErsetzen& operator=(const EmpfaengerErsetzen&) = delete;

    EmpfaengerAttrappe* fenster() const { return Forms::Find<EmpfaengerAttrappe>(SystemEmpfaengerName); }
    const std::vector<Systemuebergabe>& empfangen() const { return EmpfaengerAttrappe::empfangen(); }

private:
    Forms::Factory alt_;
};
