#include "platform/qt/savableText.h"

#include "platform/qt/qtString.h"
#include "text/gbk.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace {

// The [start, end) ranges of UTF-16 units in the text that hold characters GBK cannot hold.
struct Refused {
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    QString first; // the first such character
};

Refused unsavableIn(const QString& text) {
    Refused refused;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (text.at(i).unicode() >= 0x80) {
            const QString character = text.mid(i, length);
            if (!gbkHolds(fromQ(character))) {
                refused.ranges.emplace_back(i, i + length);
                if (refused.first.isEmpty()) refused.first = character;
            }
        }
        i += length;
    }
    return refused;
}

void showHint(QWidget* box, const QString& character) {
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), unsavableCharacterHint(fromQ(character)),
                       box);
}

// Takes the refused characters out of what the line edit is about to hold, the cursor keeping
// its place among the characters that stay.
class SavableTextValidator final : public QValidator {
  public:
    explicit SavableTextValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int& position) const override {
        const Refused refused = unsavableIn(input);
        for (auto it = refused.ranges.rbegin(); it != refused.ranges.rend(); ++it) {
            const auto [start, end] = *it;
            input.remove(start, end - start);
            if (position > start) position -= static_cast<int>(std::min<qsizetype>(position, end) - start);
        }
        if (!refused.first.isEmpty()) showHint(edit_, refused.first);
        return Acceptable;
    }

  private:
    QLineEdit* edit_;
};

} // namespace

QString unsavableCharacterHint(std::string_view character) {
    return QStringLiteral("字符“%1”无法保存到文件中，不能输入。").arg(toQ(character));
}

void keepTextSavable(QLineEdit* edit) {
    edit->setValidator(new SavableTextValidator(edit));
}

void keepTextSavable(QTextEdit* edit) {
    QObject::connect(edit, &QTextEdit::textChanged, edit, [edit] {
        // Document positions are the plain text's UTF-16 units: a block break and a no-break
        // space are one unit each there as well.
        const Refused refused = unsavableIn(edit->document()->toPlainText());
        if (refused.ranges.empty()) return;
        QTextCursor cursor(edit->document());
        cursor.beginEditBlock();
        for (auto it = refused.ranges.rbegin(); it != refused.ranges.rend(); ++it) {
            cursor.setPosition(static_cast<int>(it->first));
            cursor.setPosition(static_cast<int>(it->second), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.endEditBlock(); // changes the text again; the second look finds nothing
        showHint(edit, refused.first);
    });
}

QStringList savableNames(QStringList names) {
    names.removeIf([](const QString& name) { return !utf8ToGbk(fromQ(name)).ok; });
    return names;
}

QStringList savableFontFamilies() {
    return savableNames(QFontDatabase::families());
}
