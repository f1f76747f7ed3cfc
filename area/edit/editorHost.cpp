/*
 * Keeps the installed EditorHost in one file-local holder; editorHost() hands out the current host
 * and installEditorHost swaps it.
 */
#include "area/edit/editorHost.h"

#include "platform/installedHost.h"

namespace {
InstalledHost<EditorHost> g_host;
}

EditorHost& editorHost() {
    return g_host.get();
}

EditorHost* installEditorHost(EditorHost* host) {
    return g_host.install(host);
}
