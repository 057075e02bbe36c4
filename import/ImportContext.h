#pragma once

#include "base/RunHost.h"
#include "import/ImportRun.h"
#include "sice/FileFinder.h"
#include "tables/WorkTable.h"

#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tts::import {

class SharedCourseHours;

// What a step that runs ahead of the steps before it (StepsAhead.h) does to the run: its
// notices, its result, its report and its new tables, kept in order until the run reaches it.
struct DeferredEffect {
    enum class Kind { Notice, MissingFile, LeftAside, Table, StepEnd, Failure };
    Kind kind;
    std::string text{};                       // Notice, MissingFile, LeftAside
    std::optional<tables::WorkTable> table{}; // Table: open, not yet in place
    TableReport report{};                     // Table
    std::exception_ptr failure{};             // Failure
};
using DeferredEffects = std::deque<DeferredEffect>; // grows without moving what it holds

// What every conversion step gets from the run.
struct ImportContext {
    ImportContext(std::string folder, std::string work, RunHost& runHost, ImportReport& runReport)
        : carpetaSice(std::move(folder)), workFolder(std::move(work)), host(runHost),
          report(runReport) {}

    std::string carpetaSice; // the chosen folder followed by the path separator
    std::string workFolder;
    RunHost& host;        // reached through the functions below, which a step running ahead defers
    ImportReport& report; // one entry per table, in step order, filled as the steps end
    // The bytes of the SICE file a step reads, kept from step to step: the files are read one
    // after another, and memory the process has already touched costs nothing to fill again.
    std::string fileBytes;
    // Set while the steps run ahead of the run: what they do to it goes here instead.
    DeferredEffects* deferred = nullptr;
    // The course file, read by whichever thread of the run asks first; null: the step reads it.
    SharedCourseHours* courseHours = nullptr;

    // A step's notice to the user.
    void notice(const std::string& text) {
        if (deferred)
            deferred->push_back({DeferredEffect::Kind::Notice, text});
        else
            host.showMessage(text);
    }

    // A required SICE file is missing: the step's own notice, and the run will end with -1.
    void missingRequired(const std::string& message) {
        if (deferred) {
            deferred->push_back({DeferredEffect::Kind::MissingFile, message});
            return;
        }
        host.showMessage(message);
        host.setResult(-1);
    }

    // A SICE file of the folder, whatever the letter case of its name; other spellings of the
    // same name, left aside, go into the report.
    sice::FoundFile findFile(const std::string& name) {
        sice::FoundFile file = locateFile(name);
        noteLeftAside(file);
        return file;
    }

    // The same in two moments, for a step that looks early and reports when it uses the file.
    sice::FoundFile locateFile(const std::string& name) const {
        return sice::findFile(carpetaSice, name);
    }
    void noteLeftAside(const sice::FoundFile& file) {
        if (!deferred) {
            sice::noteLeftAside(file, report.filesLeftAside);
            return;
        }
        std::vector<std::string> notes;
        sice::noteLeftAside(file, notes);
        for (std::string& note : notes)
            deferred->push_back({DeferredEffect::Kind::LeftAside, std::move(note)});
    }

    // A step's new table, complete: put in place and recorded in the report.
    void putInPlace(tables::WorkTable& table, TableReport& tableReport) {
        if (deferred) {
            deferred->push_back({DeferredEffect::Kind::Table, {}, std::move(table), tableReport});
            return;
        }
        table.close();
        tableReport.rebuilt = true;
        recordTable(tableReport);
    }

    // The new table named `name` of a step that ran ahead and is not in place yet; null when
    // there is none, and the folder's table is the one to read.
    tables::WorkTable* pendingTable(const std::string& name) {
        if (deferred)
            for (DeferredEffect& effect : *deferred)
                if (effect.kind == DeferredEffect::Kind::Table && effect.report.table == name)
                    return &*effect.table;
        return nullptr;
    }

    // Does what a step that ran ahead did, in order, up to its end; raises its failure.
    // `effects` keeps what comes after.
    void takeEffects(DeferredEffects& effects) {
        while (!effects.empty()) {
            DeferredEffect effect = std::move(effects.front());
            effects.pop_front();
            switch (effect.kind) {
            case DeferredEffect::Kind::Notice:
                host.showMessage(effect.text);
                break;
            case DeferredEffect::Kind::MissingFile:
                missingRequired(effect.text);
                break;
            case DeferredEffect::Kind::LeftAside:
                report.filesLeftAside.push_back(std::move(effect.text));
                break;
            case DeferredEffect::Kind::Table:
                putInPlace(*effect.table, effect.report);
                break;
            case DeferredEffect::Kind::StepEnd:
                return;
            case DeferredEffect::Kind::Failure:
                std::rethrow_exception(effect.failure);
            }
        }
    }

    // The step has put its new table in place.
    void recordTable(const TableReport& table) {
        for (TableReport& entry : report.tables)
            if (entry.table == table.table)
                entry = table;
    }
};

} // namespace tts::import
