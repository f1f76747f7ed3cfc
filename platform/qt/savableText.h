#pragma once
// Keeps characters that no document could store (GBK cannot hold them: emoji, some accented
// letters) out of an edit box whose text goes into a document. However they come in, typed,
// pasted, dropped or committed by an input method, they are taken out again at once and a hint
// beside the box names the first; so a name or an annotation never blocks a save.
#include <QString>
#include <QStringList>

#include <string_view>

class QLineEdit;
class QTextEdit;

void keepTextSavable(QLineEdit* edit);
void keepTextSavable(QTextEdit* edit);

// The installed font families a document can name: a face GBK cannot spell would block
// every save of an annotation written in it.
QStringList savableFontFamilies();
// The names of the list that GBK spells whole, in their order.
QStringList savableNames(QStringList names);

// The hint for a refused character.
QString unsavableCharacterHint(std::string_view character);
