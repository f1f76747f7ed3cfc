#include "properties/propertiesHost.h"

#include "solver/analyzeCircuit.h"

namespace {
PropertiesHost g_inertHost;
PropertiesHost* g_host = &g_inertHost;
} // namespace

PropertiesHost& propertiesHost() {
    return *g_host;
}

PropertiesHost* installPropertiesHost(PropertiesHost* host) {
    PropertiesHost* previous = g_host == &g_inertHost ? nullptr : g_host;
    g_host = host ? host : &g_inertHost;
    return previous;
}

void PropertiesHost::solveCircuit() {
    analyzeCircuit();
}
