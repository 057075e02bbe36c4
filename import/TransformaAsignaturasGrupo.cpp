#include "import/CourseHours.h"
#include "import/ImportStep.h"
#include "import/ImportSteps.h"
#include "import/SessionPattern.h"
#include "tables/WorkTable.h"

#include "base/KeyIndex.h"
#include "base/LocatedError.h"
#include "sice/FileFinder.h"
#include "sice/WholeFileReader.h"

#include <cstring>
#include <deque>
#include <exception>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace tts::import {

using tables::ColumnHandle;
using tables::OpenMode;
using tables::WorkTable;

namespace {

// The step's four passes (the assignments; their group's data from GRUPOST; the weekly hours
// from the course file; one hour for the rows that got none) give each row what it would get if
// the passes ran one after the other, so all four are done on each row as it is appended: the
// table is written once instead of being read back and rewritten three times.
//
// What the passes one after the other would show is kept too. A failure of a later pass waits
// until the earlier passes have gone through every row, so the user sees the failure the first
// pass to fail would raise, and the notice about the course file only when the groups' pass went
// through. A failure ends the step and drops the new table in any case.

// Some columns' values as a row stores them, kept to be put into later rows as they are: a value
// worked out once (looked up, converted) is then copied, not worked out again.
class StoredValues {
public:
    StoredValues(WorkTable& table, const std::vector<ColumnHandle>& columns) {
        // Columns side by side in the record form one run, kept and put with one copy.
        for (const ColumnHandle& column : columns) {
            const tables::StoredField field = table.storedField(column);
            if (!runs_.empty() && field.offset == runs_.back().offset + runs_.back().width)
                runs_.back().width += field.width;
            else
                runs_.push_back({field.offset, field.width});
        }
    }

    // Keeps the columns' values in `row`; where they are kept.
    size_t remember(std::string_view row) {
        const size_t at = stored_.size();
        for (const tables::StoredField& run : runs_)
            stored_.append(run.of(row));
        return at;
    }

    void put(std::string& row, size_t at) const {
        for (const tables::StoredField& run : runs_) {
            std::memcpy(row.data() + run.offset, stored_.data() + at, run.width);
            at += run.width;
        }
    }

private:
    std::vector<tables::StoredField> runs_;
    std::string stored_;
};

// Pass 2: the group's TURNO, NIVEL, CURSO and GRUPO from the first GRUPOST row whose ABREV is the
// row's group code; without one they stay empty. Looked up once per code: GRUPOST is only read,
// so every later row with the code gets the same values, kept as the row stores them.
class GroupData {
public:
    // What a row of the group holds once its values are put, for the passes that read them.
    struct Group {
        size_t storedAt;           // in values_, or kNoRow for a code GRUPOST lacks
        std::string level, course; // NIVEL and CURSO as the row reads them
    };

    GroupData(WorkTable& groups, WorkTable& assignments)
        : GroupData(
              groups, assignments,
              handles(assignments, {schema::Assignments::turno, schema::Assignments::nivel,
                                    schema::Assignments::curso, schema::Assignments::grupo})) {}

    // Puts the group's values into the row, which is blank in those columns.
    const Group& copyTo(std::string& row, std::string_view code) {
        // A group's rows mostly come one after another: its code is compared, not looked up.
        if (!last_ || code != lastCode_) {
            last_ = &lookUp(row, code);
            lastCode_.assign(code);
        }
        if (last_->storedAt != kNoRow)
            values_.put(row, last_->storedAt);
        return *last_;
    }

private:
    static constexpr size_t kNoRow = static_cast<size_t>(-1);

    GroupData(WorkTable& groups, WorkTable& assignments, const std::vector<ColumnHandle>& to)
        : groups_(groups), abrev_(groups.column(schema::Groups::abrev)),
          from_(handles(groups, {schema::Groups::turno, schema::Groups::nivel,
                                 schema::Groups::curso, schema::Groups::grupo})),
          values_(assignments, to) {
        for (const ColumnHandle& column : to)
            to_.push_back(assignments.textField(column));
    }

    static std::vector<ColumnHandle>
    handles(WorkTable& table, std::initializer_list<tables::DeclaredColumn> columns) {
        std::vector<ColumnHandle> found;
        for (const tables::DeclaredColumn& column : columns)
            found.push_back(table.column(column));
        return found;
    }

    const Group& lookUp(std::string& row, std::string_view code) {
        if (const size_t* known = codes_.find(code))
            return found_[*known];
        value_.assign(code);
        Group group{kNoRow, {}, {}};
        if (groups_.locate(abrev_, value_)) {
            for (size_t i = 0; i < from_.size(); ++i) {
                groups_.readText(from_[i], value_);
                to_[i].put(row, value_);
            }
            group.storedAt = values_.remember(row);
            group.level = to_[1].in(row);
            group.course = to_[2].in(row);
        }
        codes_.add(code, found_.size());
        found_.push_back(std::move(group));
        return found_.back();
    }

    WorkTable& groups_;
    ColumnHandle abrev_;
    std::vector<ColumnHandle> from_;    // the copied columns in GRUPOST
    std::vector<tables::TextField> to_; // and in ASIGT
    StoredValues values_;               // of to_
    KeyIndex codes_;                    // group code to its place in found_
    std::deque<Group> found_;           // stays put as it grows: rows keep references
    const Group* last_ = nullptr;       // of the row before, and its code
    std::string lastCode_;
    std::string value_;
};

// Passes 3 and 4: HORAS and SESIONES from the first course line of the row's subject, level and
// course, else one hour. Worked out once per hours text, on the first row whose line has it
// (where a bad hours text raises, as it would), then copied as stored.
class WeeklyHours {
public:
    WeeklyHours(const std::string& coursePath, const CourseHoursIndex& index,
                WorkTable& assignments)
        : coursePath_(coursePath), index_(index), table_(assignments),
          horas_(assignments.column(schema::Assignments::horas)),
          sesiones_(assignments.textField(assignments.column(schema::Assignments::sesiones))),
          values_(assignments, {horas_, assignments.column(schema::Assignments::sesiones)}),
          storedAt_(index.lineCount(), kNotYet) {}

    // `subject`, `level` and `course` are the row's CASIG, NIVEL and CURSO as it reads them.
    void setOn(std::string& row, std::string_view subject, std::string_view level,
               std::string_view course) {
        const CourseHoursIndex::CourseLine* courseLine = index_.find(subject, level, course);
        if (!courseLine) {
            setDefault(row);
            return;
        }
        size_t& at = storedAt_[courseLine->index];
        if (at == kNotYet) {
            // The values depend on the hours text alone, and a file has few of them.
            if (const size_t* known = byText_.find(courseLine->hours)) {
                at = *known;
            } else {
                setFrom(row, *courseLine);
                at = values_.remember(row);
                byText_.add(courseLine->hours, at);
            }
        }
        values_.put(row, at);
    }

private:
    static constexpr size_t kNotYet = static_cast<size_t>(-1);

    void setFrom(std::string& row, const CourseHoursIndex::CourseLine& courseLine) {
        using layout::Courses;
        // Put together only for an error: most lines have none.
        const auto where = [&] {
            return ValueLocation{coursePath_, static_cast<int64_t>(courseLine.index + 1),
                                 Courses::hours.columns.place()};
        };
        const double hours =
            locateErrors(where, [&] { return Courses::readHours(courseLine.hours); });
        locateErrors(where, [&] { table_.storeFloat(horas_, hours, row); });
        double stored = table_.readStoredFloat(horas_, row); // as the row gives it back
        if (stored < 1) {
            table_.storeFloat(horas_, 1, row);
            stored = table_.readStoredFloat(horas_, row);
        }
        sesiones_.put(row, sessionPattern(stored));
    }

    // Pass 4: a row no course line matched gets one hour (a matched one has at least one).
    void setDefault(std::string& row) {
        if (defaultAt_ == kNotYet) {
            table_.storeFloat(horas_, 1, row);
            sesiones_.put(row, "1");
            defaultAt_ = values_.remember(row);
        }
        values_.put(row, defaultAt_);
    }

    const std::string& coursePath_;
    const CourseHoursIndex& index_;
    WorkTable& table_;
    ColumnHandle horas_;
    tables::TextField sesiones_;
    StoredValues values_;          // HORAS and SESIONES
    std::vector<size_t> storedAt_; // by line of the course file: where its values are kept
    KeyIndex byText_;              // the same by hours text, for the lines not met yet
    size_t defaultAt_ = kNotYet;
};

// Runs `pass` on the row unless that pass has failed already; its first failure is kept.
template <class Pass> void unlessFailed(std::exception_ptr& failure, Pass&& pass) {
    if (failure)
        return;
    try {
        pass();
    } catch (...) {
        failure = std::current_exception();
    }
}

} // namespace

// Subject-group assignments into ASIGT: the assignments, their group's data from GRUPOST, the
// weekly hours from the course file, one hour for the rows that got none.
void TransformaAsignaturasGrupo(ImportContext& context) {
    using layout::Assignments;
    const StepDefinition step{Assignments::file,
                              "No existe archivo de grupos (SICE_ASIGNATGRUPO.TXT)",
                              Assignments::reading, schema::Assignments::table};

    std::optional<WorkTable> groups;
    std::optional<GroupData> groupData;
    std::exception_ptr groupsFailed; // pass 2
    CourseHours ownCourses;
    const CourseHours* courses = nullptr;
    std::optional<WeeklyHours> weeklyHours;
    std::exception_ptr coursesUnread; // pass 3, before its first row
    std::exception_ptr hoursFailed;   // passes 3 and 4

    const auto assignments = [&](StepTarget& target) -> LineRule {
        WorkTable& table = target.table;
        unlessFailed(groupsFailed, [&] {
            // The groups step's new table when it ran ahead with this one and is not in place
            // yet: what GRUPOST will hold by then.
            WorkTable* groupsTable = context.pendingTable(schema::Groups::table.name);
            if (!groupsTable)
                groupsTable = &groups.emplace(WorkTable::open(
                    context.workFolder, schema::Groups::table.name, OpenMode::ReadOnly));
            groupData.emplace(*groupsTable, table);
        });
        if (context.courseHours) {
            courses = &context.courseHours->get();
        } else {
            ownCourses.load(context.carpetaSice);
            courses = &ownCourses;
        }
        coursesUnread = courses->unread;
        if (courses->index)
            unlessFailed(coursesUnread,
                         [&] { weeklyHours.emplace(courses->file.path, *courses->index, table); });
        // Each row is built whole, from a blank row that has the task every row gets, and then
        // appended in one call.
        std::string blank = table.blankRow();
        table.textField(table.column(schema::Assignments::ctarea)).put(blank, "*LEC");
        return [&, blank = std::move(blank), row = std::string(),
                casig = table.textField(table.column(schema::Assignments::casig)),
                cgrup = table.textField(table.column(schema::Assignments::cgrup))](
                   std::string_view line, int64_t) mutable {
            if (!Assignments::isData(line))
                return false;
            row.assign(blank);
            casig.put(row, Assignments::subject.in(line));
            cgrup.put(row, Assignments::group.in(line));
            const GroupData::Group* group = nullptr;
            unlessFailed(groupsFailed, [&] {
                group = &groupData->copyTo(row, cgrup.in(row)); // as stored
            });
            if (!groupsFailed && weeklyHours)
                unlessFailed(hoursFailed, [&] {
                    weeklyHours->setOn(row, casig.in(row), group->level, group->course);
                });
            table.appendStored(row);
            return true;
        };
    };

    const auto afterTheLastLine = [&](StepTarget&) {
        if (groupsFailed)
            std::rethrow_exception(groupsFailed);
        if (groups)
            groups->close();
        context.noteLeftAside(courses->file);
        if (!courses->file.exists) {
            context.notice("No existe archivo de grupos (SICE_ASIGNATCURSO.TXT)");
            return;
        }
        if (coursesUnread)
            std::rethrow_exception(coursesUnread);
        if (hoursFailed)
            std::rethrow_exception(hoursFailed);
    };

    runStep(context, step, assignments, afterTheLastLine);
}

} // namespace tts::import
