#pragma once

#include "exam/ExamContext.h"

// Writes "temporaryParent.htm" into the guide folder from section one of the parent item's page
// file. Read afresh on every call: nothing is cached.
void buildParentPage(ExamContext& context, const QString& pagePath);
