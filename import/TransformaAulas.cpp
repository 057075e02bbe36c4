#include "import/ImportStep.h"
#include "import/ImportSteps.h"

namespace tts::import {

using tables::WorkTable;

// Rooms into AULAT. No code list here.
void TransformaAulas(ImportContext& context) {
    using layout::Rooms;
    const StepDefinition step{Rooms::file, "No existe archivo de aulas (SICE_AULAS.TXT)",
                              Rooms::reading, schema::Rooms::table};
    std::string row;
    runStep(context, step, [&row](StepTarget& target) -> LineRule {
        WorkTable& table = target.table;
        const auto field = [&](const tables::DeclaredColumn& column) {
            return table.textField(table.column(column));
        };
        // Each row is built whole and appended in one call.
        return [&table, &row, blank = table.blankRow(), abrev = field(schema::Rooms::abrev),
                nombre = field(schema::Rooms::nombre),
                abrevCorta = field(schema::Rooms::abrevCorta)](std::string_view line, int64_t) {
            if (!Rooms::isData(line))
                return false;
            row.assign(blank);
            abrev.put(row, Rooms::code.in(line));
            nombre.put(row, Rooms::name.in(line));
            abrevCorta.put(row, Rooms::shortCode.in(line));
            table.appendStored(row);
            return true;
        };
    });
}

} // namespace tts::import
