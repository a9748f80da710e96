// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlDataLink.h"

#include "common/Errors.h"
#include "display/TUniDirectional.h"
#include "storage/DataSet.h"

// The check comes before the assignment, so a throw leaves the old set; a null pointer passes the
// cast and is stored.
void TtlDataLink::SetDataSet(TDataSet* dataSet) {
    if (dynamic_cast<const TUniDirectional*>(dataSet))
        throw EVzError(QStringLiteral("Operation not allowed on a unidirectional dataset"));
    m_dataSet = dataSet;
}
