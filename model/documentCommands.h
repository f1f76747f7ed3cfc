#pragma once
// The document commands of the menus and toolbars: open and save experiment (.aie, type 1) and
// drawing (.aip, type 2) files through the platform's dialogs and message boxes.
//
// Opening reads, decrypts, parses and validates the file first; only a sound document replaces
// the experiment or the drawing, and any failure is a message ("提示：") with nothing changed.
// Saving is atomic and a failure is a message.
#include "model/documentFormat.h"

#include <functional>
#include <string>
#include <string_view>

// What the windows do around the commands, one set per document kind: the main window installs
// the experiment's, the drawing board the drawing's.
struct DocumentHooks {
    // Before saving: commit a pending annotation (experiment) or finish the wire in progress (drawing).
    std::function<void()> beforeSave;
    // A sound document is about to replace the target: clear it (for the experiment: discard a
    // pending annotation, close the instrument windows, stop the bell; for the drawing: clear
    // the board).
    std::function<void()> clearTarget;
    // The document is in the model: choose the select tool, then solve (experiment) or redraw
    // the board (drawing).
    std::function<void()> afterOpen;
    // True while the window holds work not yet in the model (an annotation being typed), which
    // counts as a change; `beforeSave` puts it there.
    std::function<bool()> hasPendingEdit;
};
void setDocumentHooks(DocumentKind kind, DocumentHooks hooks);

// Type 1 experiment, 2 drawing. Open: 1 when a document was opened; a cancelled dialog
// changes nothing.
int openDocumentFile(int type);
// 1 when saved, 0 when cancelled or failed (a failure has been reported).
int saveDocumentFile(int type);

// Before a command that replaces or closes the document: when it is modified (or a pending edit
// is held), asks "当前实验已修改，是否保存？" / "当前手绘图已修改，是否保存？" (Yes/No/Cancel,
// titled "提示："); Yes saves through the save dialog. True when the command may go on: nothing
// to lose, saved, or No; false after Cancel or a save cancelled or failed.
bool confirmDiscardChanges(DocumentKind kind);

// The same without the dialog (command line, tests); false after a reported failure.
bool openDocumentPath(DocumentKind kind, const std::string& path);
bool saveDocumentPath(DocumentKind kind, const std::string& path);

// The document password: the setting "V5.5WDMM", or the program's own when it is missing or empty.
inline constexpr std::string_view kDocumentPasswordSetting = "V5.5WDMM";
inline constexpr std::string_view kDefaultDocumentPassword = "Quorbane.quintarox.V5.5";
std::string documentPassword();

// Documents larger than this are not read.
inline constexpr std::size_t kMaxDocumentBytes = 32u << 20;
