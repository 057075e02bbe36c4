#include "import/ImportStep.h"
#include "import/ImportSteps.h"
#include "import/TakenCodes.h"

namespace tts::import {

using tables::WorkTable;

// Subjects, then activities, into ASIGNOMT. Both files share one code list, so a code keeps only
// its first line.
void TransformaAsignaturas(ImportContext& context) {
    using layout::Activities;
    using layout::Subjects;
    const StepDefinition step{Subjects::file, "No existe archivo de asignaturas (SICE_ASIGNAT.TXT)",
                              Subjects::reading, schema::Subjects::table};
    TakenCodes codes;
    // Each row is built whole, from a blank row that has what every row of its file gets, and
    // appended in one call.
    std::string subjectRow, activityRow, row;
    tables::TextField cod, codLargo, nombre, codTarea;

    const auto subjects = [&](StepTarget& target) -> LineRule {
        WorkTable& table = target.table;
        TableReport& report = target.report;
        const auto field = [&](const tables::DeclaredColumn& column) {
            return table.textField(table.column(column));
        };
        cod = field(schema::Subjects::cod);
        codLargo = field(schema::Subjects::codLargo);
        nombre = field(schema::Subjects::nombre);
        codTarea = field(schema::Subjects::codTarea);
        const tables::ColumnHandle esTarea = table.column(schema::Subjects::esTarea);
        subjectRow = activityRow = table.blankRow();
        table.storeBoolean(esTarea, false, subjectRow);
        table.storeBoolean(esTarea, true, activityRow);
        return [&](std::string_view line, int64_t) {
            if (!Subjects::isData(line))
                return false;
            const std::string_view code = Subjects::code.in(line);
            if (!codes.takeNew(code, report, Subjects::file))
                return false;
            row.assign(subjectRow);
            cod.put(row, code);
            codLargo.put(row, Subjects::longCode.in(line));
            nombre.put(row, Subjects::name.in(line));
            table.appendStored(row);
            return true;
        };
    };

    const auto activities = [&](StepTarget& target) {
        WorkTable& table = target.table;
        TableReport& report = target.report;
        const auto activity = [&](std::string_view line, int64_t) {
            if (!Activities::isData(line))
                return false;
            const std::string code = Activities::codeOf(line);
            if (!codes.takeNew(code, report, Activities::file))
                return false;
            row.assign(activityRow);
            cod.put(row, code);
            codLargo.put(row, Activities::longCode.in(line));
            nombre.put(row, Activities::name.in(line));
            codTarea.put(row, Activities::task.in(line));
            table.appendStored(row);
            return true;
        };
        addOptionalFile(context, Activities::file, activity, report);
    };

    runStep(context, step, subjects, activities);
}

} // namespace tts::import
