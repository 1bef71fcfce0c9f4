// The filter in front of Qt's messages: the harmless platform warnings seen
// on a desktop without sound, without XDG_RUNTIME_DIR or under the offscreen
// platform are dropped; everything else reaches the handler behind it.

#include "qt/QtMessageFilter.h"

#include <QLoggingCategory>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> passed;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const char* kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    passed.push_back(std::string(kinds[type]) + " " + (context.category ? context.category : "?") + ": "
        + text.toStdString());
}

Q_LOGGING_CATEGORY(gameFiles, "flipstakes.files")

TEST(MessageFilterTest, DropsTheHarmlessPlatformWarningsAndPassesEverythingElse)
{
    passed.clear();
    const QtMessageHandler original = qInstallMessageHandler(Record);
    SilenceHarmlessPlatformMessages();
    SilenceHarmlessPlatformMessages(); // a second time changes nothing

    // As the platform prints them.
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qWarning("PulseAudioService: pa_context_connect() failed");
    qWarning("No audio device detected");
    qWarning("This plugin does not support raise()");
    qWarning("This plugin does not support propagateSizeHints()");
    // Near misses and real trouble.
    qWarning("QStandardPaths: wrong permissions on runtime directory /run/user/1000, 0755 instead of 0700");
    qWarning("No audio device detected on card 2");
    qWarning("This plugin does not support setParent!");
    qCritical("No audio device detected");
    qCWarning(gameFiles, "No audio device detected");
    qWarning("QFile::open: No such file or directory");

    qInstallMessageHandler(original);
    EXPECT_EQ(passed, (std::vector<std::string>{
        "warning default: QStandardPaths: wrong permissions on runtime directory /run/user/1000, 0755 instead of 0700",
        "warning default: No audio device detected on card 2",
        "warning default: This plugin does not support setParent!",
        "critical default: No audio device detected",
        "warning flipstakes.files: No audio device detected",
        "warning default: QFile::open: No such file or directory",
    }));
}

} // namespace
