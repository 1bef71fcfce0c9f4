/*
 * Holds the interface language in one file-level string, "ja" until SetInterfaceLanguage replaces
 * it.
 */
#include "qt/QtInterfaceLanguage.h"

namespace {

QString gLanguage = QStringLiteral("ja");

} // namespace

void SetInterfaceLanguage(const QString& code)
{
    gLanguage = code;
}

QString InterfaceLanguage()
{
    return gLanguage;
}

bool InterfaceIsJapanese()
{
    return gLanguage == QLatin1String("ja");
}
