#include "import/ImportStep.h"
#include "import/ImportSteps.h"

namespace tts::import {

using tables::WorkTable;

// Groups into GRUPOST, one row per data line. GRUPO is the unit code's last character and
// DESCRIP is composed of every part, empty ones included.
void TransformaGrupos(ImportContext& context) {
    using layout::Groups;
    const StepDefinition step{Groups::file, "No existe archivo de grupos (SICE_GRUPO.TXT)",
                              Groups::reading, schema::Groups::table};
    std::string description, row; // kept from line to line
    runStep(context, step, [&description, &row](StepTarget& target) -> LineRule {
        WorkTable& table = target.table;
        using Table = schema::Groups;
        const auto field = [&](const tables::DeclaredColumn& column) {
            return table.textField(table.column(column));
        };
        // Each row is built whole and appended in one call.
        return [&table, &description, &row, blank = table.blankRow(), abrev = field(Table::abrev),
                turno = field(Table::turno), nivel = field(Table::nivel),
                curso = field(Table::curso), grupo = field(Table::grupo),
                unidad = field(Table::unidad), descrip = field(Table::descrip),
                abrevCorta = field(Table::abrevCorta)](std::string_view line, int64_t) {
            if (!Groups::isData(line))
                return false;
            const std::string_view unit = Groups::unit.in(line);
            const std::string_view shift = Groups::shift.in(line);
            const std::string_view level = Groups::levelOf(line);
            const std::string_view course = Groups::course.in(line);
            const std::string_view group = unit.empty() ? unit : unit.substr(unit.size() - 1);
            description.clear();
            description += '(';
            for (const std::string_view part :
                 {Groups::description.in(line), std::string_view(") "), shift,
                  std::string_view(" "), level, std::string_view(" "), course,
                  std::string_view(" "), group})
                description.append(part);

            row.assign(blank);
            abrev.put(row, unit);
            turno.put(row, shift);
            nivel.put(row, level);
            curso.put(row, course);
            grupo.put(row, group);
            unidad.put(row, unit);
            descrip.put(row, description);
            abrevCorta.put(row, Groups::shortCode.in(line));
            table.appendStored(row);
            return true;
        };
    });
}

} // namespace tts::import
