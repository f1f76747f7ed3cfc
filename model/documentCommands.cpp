#include "model/documentCommands.h"

#include "model/documentModel.h"
#include "model/documentReader.h"
#include "model/documentWriter.h"
#include "platform/fileAccess.h"
#include "platform/services.h"

namespace {

DocumentHooks g_documentHooks;

constexpr std::string_view kTitle = "提示：";

void call(const std::function<void(DocumentKind)>& hook, DocumentKind kind) {
    if (hook) hook(kind);
}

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

void setDocumentHooks(DocumentHooks hooks) {
    g_documentHooks = std::move(hooks);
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
    call(g_documentHooks.clearTarget, kind);
    installDocument(std::move(read.document));
    call(g_documentHooks.afterOpen, kind);
    return true;
}

bool saveDocumentPath(DocumentKind kind, const std::string& path) {
    const std::string prefix = "无法保存文件“" + fileNameOf(path) + "”：\r\n";
    const EncodedDocument encoded = encodeDocumentFile(documentFromModel(kind), documentPassword());
    if (!encoded.ok) {
        report(prefix + encoded.error);
        return false;
    }
    const FileWriteResult written = writeFileAtomically(path, encoded.bytes);
    if (!written.ok) {
        report(prefix + written.error);
        return false;
    }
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
    call(g_documentHooks.beforeSave, kind);
    const char* title = kind == DocumentKind::Drawing ? "保存手绘文件：" : "保存实验文件：";
    const auto path = services().files->saveFile(title, filterOf(kind));
    if (!path) return 0;
    return saveDocumentPath(kind, *path) ? 1 : 0;
}
