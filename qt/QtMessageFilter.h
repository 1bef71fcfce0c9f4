#pragma once
// Keeps the console quiet about what is normal on a Linux desktop or a
// machine without sound. Qt's platform layer warns, in its default logging
// category, when XDG_RUNTIME_DIR is not set, when no PulseAudio server
// answers and no audio device is found (the card sound then stays silent,
// as it should), and when the offscreen platform of the screenshot tool
// cannot raise a window or pass on its size hints. These few warnings are
// dropped; every other message, every error among them, passes through
// unchanged to the handler installed before.

#include <QtGlobal>

class QString;

// Whether a message is one of those harmless platform warnings.
bool IsHarmlessPlatformMessage(QtMsgType type, const char* category, const QString& text);

// Installs the filter in front of the current message handler. Installing
// it a second time changes nothing.
void SilenceHarmlessPlatformMessages();
