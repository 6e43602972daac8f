// The busy pointer while a window works: the hourglass from construction to the end
// of the scope (or to Ende()), back to normal on every way out.
//
//     void frmX::Befehl1_Click()
//     {
//         Sanduhr sanduhr;
//         ...                      // long work
//         sanduhr.Ende();          // optional: normal pointer before a message box
//     }
#pragma once

class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr() { Ende(); }
    // The normal pointer again now; the destructor then does nothing.
    void Ende();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

private:
    bool an_ = true;
};
