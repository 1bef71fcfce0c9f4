#pragma once
// The help 遊び方: how to play (HowToPlay), in the language of the run, as
// a text the keyboard reads: the arrows move the caret a line at a time (a
// screen reader reads the line reached), Page Up and Page Down a page,
// Escape closes the window. F1 opens it from any window (HelpKey), and so
// does ヘルプ in the game windows' menu bar.

#include "qt/QtTwips.h"

#include <QDialog>
#include <QString>

class QTextEdit;

// The size of frmHelp, in twips; the text fills it.
namespace frmHelpLayout {
constexpr int Width = 8400;
constexpr int Height = 7200;
} // namespace frmHelpLayout

class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent);

    QTextEdit* txtHelp = nullptr;

    // The help as the window shows it, in HTML: a heading for each section,
    // its paragraphs, and its lists.
    static QString HowToPlayHtml();
};
