// Edit boxes whose text goes into a document refuse what GBK cannot hold, by every way in.
#include "platform/qt/savableText.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One way a text comes into a box.
struct Way {
    // Shown by SCOPED_TRACE to tell which way in failed.
    const char* name;
    // Puts the text into the given box, which is either a QLineEdit or a QTextEdit.
    std::function<void(QWidget*, const QString&)> enter;
};

const Way kWays[] = {
    {"typed",
     [](QWidget* box, const QString& text) {
         // toUcs4 keeps the emoji, two UTF-16 units, as one key event carrying one character.
         for (char32_t c : text.toUcs4()) { // one key a character, as a keyboard layout sends them
             QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
             QApplication::sendEvent(box, &press);
         }
     }},
    {"pasted",
     [](QWidget* box, const QString& text) {
         // This replaces the system clipboard's text for the whole session.
         QApplication::clipboard()->setText(text);
         // Any box that is not a QLineEdit is taken to be a QTextEdit.
         if (auto* line = qobject_cast<QLineEdit*>(box))
             line->paste();
         else
             static_cast<QTextEdit*>(box)->paste();
     }},
    {"input method",
     [](QWidget* box, const QString& text) {
         // A commit string with no preedit text, as an input method sends when a composition ends.
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(box, &commit);
     }},
};

// Reads the text the same way for both kinds of box, so the checks below need not know which kind
// is under test.
QString textOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return static_cast<QTextEdit*>(box)->toPlainText();
}

int cursorOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->cursorPosition();
    return static_cast<QTextEdit*>(box)->textCursor().position();
}

} // namespace

TEST(SavableText, EveryWayInTakesOutWhatNoDocumentCouldStoreAndSaysWhich) {
    for (const Way& way : kWays) {
        // Each way in is tried on a single-line box and on a multi-line box, giving six runs in
        // all.
        for (int multiLine = 0; multiLine < 2; ++multiLine) {
            SCOPED_TRACE(std::string(way.name) + (multiLine ? " into a text box" : " into a line box"));
            QWidget window;
            QLineEdit line(&window);
            QTextEdit text(&window);
            // Both boxes are guarded, but only the one that has focus gets input.
            keepTextSavable(&line);
            keepTextSavable(&text);
            QWidget* box = multiLine ? static_cast<QWidget*>(&text) : &line;
            window.show();
            box->setFocus();
            // An earlier run's tip is hidden so the check for an empty tip tests this run.
            QToolTip::hideText();
            way.enter(box, QStringLiteral("灯é"));
            EXPECT_EQ(textOf(box), QStringLiteral("灯é"));
            EXPECT_TRUE(QToolTip::text().isEmpty()) << "nothing refused, nothing said";

            // Only the emoji is dropped and the characters after it are kept, giving 灯éL2.
            way.enter(box, QStringLiteral("😀L2"));
            EXPECT_EQ(textOf(box), QStringLiteral("灯éL2"));
            // Four characters are kept (灯, é, L, 2), so the cursor stands at 4.
            EXPECT_EQ(cursorOf(box), 4) << "the cursor after what was kept";
            EXPECT_EQ(QToolTip::text(), QStringLiteral("字符“😀”无法保存到文件中，不能输入。"));
            // A text made only of refused characters leaves the box unchanged, but the tip still
            // names the character.
            way.enter(box, QStringLiteral("ñ"));
            EXPECT_EQ(textOf(box), QStringLiteral("灯éL2"));
            EXPECT_EQ(QToolTip::text(), QStringLiteral("字符“ñ”无法保存到文件中，不能输入。"));
        }
    }
}

// Only names that can be stored in a document are offered, and the order of the kept names is
// preserved.
TEST(SavableText, FontListsOfferOnlyFacesADocumentCanName) {
    // A Korean face name cannot be spelt in GBK: an annotation set in it could never be saved.
    EXPECT_EQ(savableNames({"宋体", "나눔고딕", "Noto Sans", "Emoji😀"}), (QStringList{"宋体", "Noto Sans"}));
}
