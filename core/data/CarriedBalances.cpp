#include "core/data/CarriedBalances.h"

#include "core/data/DeclarationTotals.h"
#include "core/data/PeriodBalance.h"
#include "core/data/RuleMessages.h"
#include "core/data/TDMDefGeral.h"
#include "platform/db/TClientDataSet.h"
#include "platform/db/TField.h"

std::optional<CarriedBalances> BalancesCarriedInto(qint64 registration, int year, int month) {
    if (--month < 1) {
        month = 12;
        --year;
    }
    RuleMessages::Query(
        {QStringLiteral("SELECT FIRST 1 SQ_DECLARACAO, VL_SALDO_ANTERIOR, VL_SALDO_ANTERIOR_ST "
                        "FROM DECLARACAO_ECONOMICO_FISCAL"),
         QStringLiteral("WHERE NU_INSCRICAO = %1 AND AN_REFERENCIA = %2 AND ME_REFERENCIA = %3")
             .arg(registration)
             .arg(year)
             .arg(month),
         QStringLiteral("ORDER BY SQ_DECLARACAO DESC")});
    TClientDataSet* anterior = DMDefGeral->cdsAuxiliar;
    if (anterior->IsEmpty())
        return std::nullopt;
    const DeclarationKey chave = DeclarationKey::Of(*anterior->FieldByName(QStringLiteral("SQ_DECLARACAO")));
    const Currency saldo = anterior->FieldByName(QStringLiteral("VL_SALDO_ANTERIOR"))->AsCurrency();
    const Currency saldoST = anterior->FieldByName(QStringLiteral("VL_SALDO_ANTERIOR_ST"))->AsCurrency();
    // The totals run their own queries on the same scratch set.
    OwnOperationsTotals proprias;
    ComputeOwnOperations(chave, proprias);
    TaxSubstitutionTotals substituicao;
    ComputeTaxSubstitution(chave, substituicao);
    return CarriedBalances{OwnOperationsBalance(proprias, saldo).CarriedForward.truncatedToCents(),
                           TaxSubstitutionBalance(substituicao, saldoST).CarriedForward.truncatedToCents()};
}
