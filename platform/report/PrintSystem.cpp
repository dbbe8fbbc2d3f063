#include "platform/report/PrintSystem.h"

#include "platform/report/CupsPrintSystem.h"

namespace {
const PrintSystem* g_current = nullptr;
}

const PrintSystem& PrintSystem::Current() {
    static const CupsPrintSystem machine;
    return g_current ? *g_current : machine;
}

PrintSystem::Install::Install(const PrintSystem& system) : m_previous(g_current) {
    g_current = &system;
}

PrintSystem::Install::~Install() {
    g_current = m_previous;
}
