// Opening a file, folder or web address with the program the desktop associates with it.
#pragma once

#include <QString>

#include <functional>

// A path ("/home/x/a.pdf") is opened as a local file, a relative one
// ("lotto-hilfe.chm") from the program folder; a text with a scheme ("https://...",
// "mailto:...") as an address. Returns whether the desktop accepted it.
bool ShellOeffnen(const QString& pfadOderUrl);

// With a recorder installed nothing is opened: the recorder gets each request and
// ShellOeffnen returns true.
using ShellRecorder = std::function<void(const QString& pfadOderUrl)>;
void SetzeShellRecorder(ShellRecorder r);
