/*
 * Looks up windows by their registered name and hands tips to those that implement a receiver
 * interface; the other two calls close or show fixed windows by name. Each handover reports
 * whether a receiver was found.
 */
#include "platform/Tippuebergabe.h"

#include "platform/Form.h"

namespace {
template <class E>
E* Empfaenger(const char* name)
{
    if (!Forms::Known(name)) return nullptr;
    return dynamic_cast<E*>(Forms::Get(name));
}
}  // namespace

bool TippUebergeben(const std::vector<int32_t>& zahlen)
{
    auto* e = Empfaenger<TippEmpfaenger>(TippEmpfaengerName);
    if (e) e->TippUebernehmen(zahlen);
    return e != nullptr;
}

bool TippreihenUebergeben(const std::vector<std::array<int, 6>>& reihen)
{
    auto* e = Empfaenger<TippreihenEmpfaenger>(TippreihenEmpfaengerName);
    if (e) e->TippreihenUebernehmen(reihen);
    return e != nullptr;
}

void TippreihenGeberSchliessen()
{
    Forms::Unload(TippreihenGeberName);
}

void PositionsdefinitionZeigen()
{
    Forms::Show(PositionsdefinitionName);
}
