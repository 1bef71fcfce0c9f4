/*
 * Drops a fixed list of Qt warnings and forwards every other message to the handler installed
 * before: SilenceHarmlessPlatformMessages puts FilterMessage in front, and
 * IsHarmlessPlatformMessage decides by type, category and text.
 */
#include "qt/QtMessageFilter.h"

#include <QString>

#include <cstring>

namespace {

QtMessageHandler previousHandler = nullptr;

struct HarmlessText {
    const char* text;
    bool wholeText; // otherwise the message starts with it
};

const HarmlessText kHarmlessTexts[] = {
    {"QStandardPaths: XDG_RUNTIME_DIR not set", false},
    {"PulseAudioService: pa_context_connect() failed", true},
    {"No audio device detected", true},
    {"This plugin does not support raise()", true},
    {"This plugin does not support propagateSizeHints()", true},
};

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (IsHarmlessPlatformMessage(type, context.category, text))
        return;
    previousHandler(type, context, text);
}

} // namespace

bool IsHarmlessPlatformMessage(QtMsgType type, const char* category, const QString& text)
{
    // A null category never counts as harmless.
    if (type != QtWarningMsg || !category || std::strcmp(category, "default") != 0)
        return false;
    for (const HarmlessText& harmless : kHarmlessTexts) {
        const QString known = QString::fromLatin1(harmless.text);
        // A whole text must match exactly; a prefix lets trailing detail vary.
        if (harmless.wholeText ? text == known : text.startsWith(known))
            return true;
    }
    return false;
}

void SilenceHarmlessPlatformMessages()
{
    const QtMessageHandler previous = qInstallMessageHandler(FilterMessage);
    // A second install gets FilterMessage back and keeps the first handler, so messages never loop
    // into the filter.
    if (previous != FilterMessage)
        previousHandler = previous;
}
