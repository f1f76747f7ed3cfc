/*
 * Carries out the open, save and discard-confirm commands for both document kinds over the
 * platform's file dialogs, message boxes and settings store. Each kind keeps its own
 * DocumentHooks, and a hook runs only once a window has set it. Opening reads the whole file and
 * decodes it with the document password before anything in the model changes. Saving validates the
 * document, encodes it, checks its size and writes it atomically. Both paths record the unmodified
 * text last, and every failure is reported through one informational message box.
 */
#include "model/documentCommands.h"

#include "model/documentChanges.h"
#include "model/documentModel.h"
#include "model/documentReader.h"
#include "model/documentValidation.h"
#include "model/documentWriter.h"
#include "platform/fileAccess.h"
#include "platform/services.h"

namespace {

// Default-constructed, so every hook stays empty and call() skips it until setDocumentHooks
// installs the window's set.
DocumentHooks g_experimentHooks;
DocumentHooks g_drawingHooks;

DocumentHooks& hooksOf(DocumentKind kind) {
    return kind == DocumentKind::Drawing ? g_drawingHooks : g_experimentHooks;
}

constexpr std::string_view kTitle = "提示：";

void call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Any type other than 2, including 0 or an unexpected value, is treated as the experiment.
DocumentKind kindOfType(int type) {
    return type == 2 ? DocumentKind::Drawing : DocumentKind::Experiment;
}

std::string filterOf(DocumentKind kind) {
    return "*" + std::string(documentExtension(kind));
}

void report(std::string_view text) {
    services().messages->inform(kTitle, text, MessageIcon::Information);
}

} // namespace

void setDocumentHooks(DocumentKind kind, DocumentHooks hooks) {
    hooksOf(kind) = std::move(hooks);
}

std::string documentPassword() {
    const auto stored = services().settings->read(kDocumentPasswordSetting);
    return stored && !stored->empty() ? *stored : std::string(kDefaultDocumentPassword);
}

bool openDocumentPath(DocumentKind kind, const std::string& path) {
    const std::string prefix = "无法打开文件“" + fileNameOf(path) + "”：\r\n";
    const FileReadResult file = readWholeFile(path, kMaxDocumentBytes);
    if (!file.ok) {
        report(prefix + file.error);
        return false;
    }
    DocumentResult read = decodeDocumentFile(file.bytes, kind, documentPassword());
    if (!read.ok) {
        report(prefix + read.error);
        return false;
    }
    // The order matters: clearTarget runs only after both the read and the decode succeeded, so a
    // bad file leaves the target untouched. afterOpen runs once the new document is installed, and
    // the unmodified text is recorded last, from the document as installed.
    call(hooksOf(kind).clearTarget);
    installDocument(std::move(read.document));
    call(hooksOf(kind).afterOpen);
    markDocumentUnmodified(kind, path);
    return true;
}

bool saveDocumentPath(DocumentKind kind, const std::string& path) {
    const std::string prefix = "无法保存文件“" + fileNameOf(path) + "”：\r\n";
    const Document document = documentFromModel(kind);
    // What cannot be opened again is not written: the old file stays as it was.
    if (const DocumentProblem problem = findDocumentProblem(document); !problem.what.empty()) {
        report(prefix + "其中有本程序无法再打开的内容（" + problem.what + "）。");
        return false;
    }
    const EncodedDocument encoded = encodeDocumentFile(document, documentPassword());
    if (!encoded.ok) {
        report(prefix + encoded.error);
        return false;
    }
    // The reader refuses files over kMaxDocumentBytes, so a larger file is never written. The
    // message gives the limit in MB: 32 << 20 shifted right by 20 is 32.
    if (encoded.bytes.size() > kMaxDocumentBytes) {
        report(prefix + "文件将超过" + std::to_string(kMaxDocumentBytes >> 20) + "MB，本程序无法再打开它。");
        return false;
    }
    const FileWriteResult written = writeFileAtomically(path, encoded.bytes);
    if (!written.ok) {
        report(prefix + written.error);
        return false;
    }
    // The path is kept, so the next save dialog starts at this file.
    markDocumentUnmodified(kind, path);
    return true;
}

int openDocumentFile(int type) {
    const DocumentKind kind = kindOfType(type);
    const char* title = kind == DocumentKind::Drawing ? "打开手绘文件：" : "打开实验文件：";
    const auto path = services().files->openFile(title, filterOf(kind));
    if (!path) return 0;
    return openDocumentPath(kind, *path) ? 1 : 0;
}

int saveDocumentFile(int type) {
    const DocumentKind kind = kindOfType(type);
    // beforeSave runs before the dialog, so a pending edit is committed to the model even when the
    // dialog is then cancelled.
    call(hooksOf(kind).beforeSave);
    const char* title = kind == DocumentKind::Drawing ? "保存手绘文件：" : "保存实验文件：";
    // The file the document came from, so saving it again is one keypress; a new one has none.
    const auto path = services().files->saveFile(title, filterOf(kind), documentFilePath(kind));
    if (!path) return 0;
    return saveDocumentPath(kind, *path) ? 1 : 0;
}

bool confirmDiscardChanges(DocumentKind kind) {
    const DocumentHooks& hooks = hooksOf(kind);
    // A pending edit counts as a change even when the model's compared text is unchanged.
    const bool pending = hooks.hasPendingEdit && hooks.hasPendingEdit();
    if (!pending && !isDocumentModified(kind)) return true;
    const char* text =
        kind == DocumentKind::Drawing ? "当前手绘图已修改，是否保存？" : "当前实验已修改，是否保存？";
    switch (services().messages->askYesNoCancel(kTitle, text)) {
    case Answer::Yes:
        // Yes lets the command go on only when the save went through; a cancelled save dialog or a
        // failed save keeps the document, as Cancel does.
        return saveDocumentFile(static_cast<int>(kind)) == 1;
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}
