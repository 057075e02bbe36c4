#include "import/ImportStep.h"
#include "import/ImportSteps.h"
#include "import/TakenCodes.h"

namespace tts::import {

using tables::WorkTable;

// Teachers into PROFT, one row per code: the first line of a code wins.
void TransformaProfesores(ImportContext& context) {
    using layout::Teachers;
    const StepDefinition step{Teachers::file, "No existe archivo de profesores (SICE_PROF.TXT)",
                              Teachers::reading, schema::Teachers::table};
    TakenCodes codes;
    std::string row;
    runStep(context, step, [&codes, &row](StepTarget& target) -> LineRule {
        WorkTable& table = target.table;
        TableReport& report = target.report;
        const auto field = [&](const tables::DeclaredColumn& column) {
            return table.textField(table.column(column));
        };
        // Each row is built whole and appended in one call.
        return [&, blank = table.blankRow(), abrev = field(schema::Teachers::abrev),
                nombre = field(schema::Teachers::nombre),
                depart = field(schema::Teachers::depart)](std::string_view line, int64_t) {
            if (!Teachers::isData(line))
                return false;
            const std::string_view code = Teachers::code.in(line);
            if (!codes.takeNew(code, report, Teachers::file))
                return false;
            row.assign(blank);
            abrev.put(row, code);
            nombre.put(row, Teachers::name.in(line));
            depart.put(row, Teachers::department.in(line));
            table.appendStored(row);
            return true;
        };
    });
}

} // namespace tts::import
