#include "area/edit/editorHost.h"

namespace {
EditorHost g_inertHost;
EditorHost* g_host = &g_inertHost;
} // namespace

EditorHost& editorHost() {
    return *g_host;
}

EditorHost* installEditorHost(EditorHost* host) {
    EditorHost* previous = g_host == &g_inertHost ? nullptr : g_host;
    g_host = host ? host : &g_inertHost;
    return previous;
}
