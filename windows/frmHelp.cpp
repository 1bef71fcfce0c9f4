/*
 * Builds the help dialog. HowToPlayHtml turns each help section into an h3 heading with its
 * paragraphs, grouping consecutive list items into one list. The constructor loads that HTML into
 * a read-only text box that fills the dialog, puts the caret at the start and gives the box the
 * focus.
 */
#include "windows/frmHelp.h"

#include "qt/QtFonts.h"
#include "qt/QtText.h"
#include "qt/QtWindowFrame.h"
#include "shell/HowToPlay.h"
#include "texts/Catalogue.h"
#include "windows/Tr.h"

#include <QTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

QString frmHelp::HowToPlayHtml()
{
    QString html;
    for (const HelpSection& section : HowToPlay()) {
        html += QStringLiteral("<h3>") + Text(section.heading).toHtmlEscaped() + QStringLiteral("</h3>");
        bool inList = false;
        for (const HelpParagraph& paragraph : section.paragraphs) {
            // Switching between plain paragraphs and list items opens or closes a ul, so a run of
            // items shares one list: paragraph, item, item, paragraph gives p, ul, li, li, /ul, p.
            if (paragraph.listItem != inList) {
                html += inList ? QStringLiteral("</ul>") : QStringLiteral("<ul>");
                inList = paragraph.listItem;
            }
            const QString text = Text(paragraph.text).toHtmlEscaped();
            html += inList ? QStringLiteral("<li>") + text + QStringLiteral("</li>")
                           : QStringLiteral("<p>") + text + QStringLiteral("</p>");
        }
        // A section that ends on a list item closes its list here, so no list runs into the next
        // section's heading.
        if (inList)
            html += QStringLiteral("</ul>");
    }
    return html;
}

frmHelp::frmHelp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr(Texts::HelpCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtHelp = new QTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setFont(GameFont(GameFace::MsPGothic, 10.5));
    // A text the keyboard moves a caret through, so that a screen reader
    // reads it line by line (a QTextBrowser is read as one label, whole).
    txtHelp->setReadOnly(true);
    txtHelp->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtHelp->setHtml(HowToPlayHtml());
    // The caret starts at the top, so keyboard reading begins at the first heading.
    txtHelp->moveCursor(QTextCursor::Start);
    txtHelp->setAccessibleName(Tr(Texts::HelpCaption));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtHelp);
    resize(TwipsSize(frmHelpLayout::Width, frmHelpLayout::Height));
    CentreOnScreen(this);
    txtHelp->setFocus(Qt::OtherFocusReason);
}
