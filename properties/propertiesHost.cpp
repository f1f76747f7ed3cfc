/*
 * Keeps the one installed PropertiesHost in an InstalledHost; the base solveCircuit simply runs
 * the solver's analyzeCircuit.
 */
#include "properties/propertiesHost.h"

#include "platform/installedHost.h"
#include "solver/analyzeCircuit.h"

namespace {
InstalledHost<PropertiesHost> g_host;
}

PropertiesHost& propertiesHost() {
    return g_host.get();
}

PropertiesHost* installPropertiesHost(PropertiesHost* host) {
    return g_host.install(host);
}

void PropertiesHost::solveCircuit() {
    analyzeCircuit();
}
