#pragma once
// The language the windows are shown in, as Qt names it: "ja", the game's
// own, unless the run puts another in place (app/QtLanguage). The built-in
// pictures that carry words follow it, and so do the few boxes whose English
// is set in a smaller size than the Japanese they were drawn for.

#include <QString>

void SetInterfaceLanguage(const QString& code);
QString InterfaceLanguage();
bool InterfaceIsJapanese();
