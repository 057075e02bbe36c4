#include "import/ImportRun.h"

#include "import/CourseHours.h"
#include "import/ImportContext.h"
#include "import/ImportWarnings.h"
#include "import/ImportSteps.h"
#include "import/StepsAhead.h"
#include "sice/SiceLayouts.h"

#include "sice/SiceFolder.h"

#include "base/BusyPointer.h"
#include "base/WorkFolderJob.h"

namespace tts::import {

void runImport(RunHost& host, const std::string& chosenFolder, const std::string& workFolder,
               ImportReport* report) {
    ImportReport ownReport;
    ImportReport& progress = report ? *report : ownReport;
    progress = ImportReport{};

    const std::optional<std::string> carpetaSice =
        sice::carpetaSiceOrNotice(host, chosenFolder, -1);
    if (!carpetaSice)
        return;
    const platform::JobLock job = holdWorkFolder(workFolder);
    progress.folderFound = true;
    for (const tables::TableSchema* table : kImportedTables)
        progress.tables.push_back(TableReport{table->name});

    BusyPointer busy(host);
    host.setResult(1);
    ImportContext context{*carpetaSice, workFolder, host, progress};
    // No early exit: a step whose file is missing has said so and the next one still runs.
    // The groups and the assignments, which read only their own files and the groups' table,
    // are most of the work: they run ahead on the other processor meanwhile, and so does the
    // last step, which reads only its file, after reading the course file for the assignments;
    // the run does what they did when it reaches them.
    SharedCourseHours courseHours(context.carpetaSice);
    context.courseHours = &courseHours;
    StepsAhead ahead(context, {TransformaGrupos, TransformaAsignaturasGrupo});
    StepsAhead last(context, {TransformaSesiones}, [&] { courseHours.get(); });
    TransformaAsignaturas(context);
    host.keepAlive();
    TransformaProfesores(context);
    host.keepAlive();
    TransformaAulas(context);
    host.keepAlive();
    ahead.takeNext(context); // TransformaGrupos
    host.keepAlive();
    ahead.takeNext(context); // TransformaAsignaturasGrupo
    host.keepAlive();
    last.takeNext(context); // TransformaSesiones
    busy.restore();

    progress.finished = true;
    progress.warnings = importWarnings(progress);
    endJob(host, progress.warnings);
}

} // namespace tts::import
