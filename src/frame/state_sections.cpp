#include "frame/state_sections.h"

#include "story/script_runner.h"
#include "story/script_text.h"

#include <cstring>

namespace {

constexpr char kMessagePrefix[] = "message.section.";
constexpr char kBookPrefix[] = "book.section.";

struct SectionRunner {
    const char* prefix;
    const ScriptRunner GameState::*runner;
};

constexpr SectionRunner kSectionRunners[] = {
    {kMessagePrefix, &GameState::messageRunner},
    {kBookPrefix, &GameState::bookRunner},
};

// The runner a section name asks about, or null; label gets the NAME part.
const SectionRunner* SectionOf(const char* name, const char** label) {
    if (name == nullptr) return nullptr;
    for (const SectionRunner& entry : kSectionRunners) {
        const std::size_t length = std::strlen(entry.prefix);
        if (std::strncmp(name, entry.prefix, length) != 0 || name[length] == '\0') continue;
        *label = name + length;
        return &entry;
    }
    return nullptr;
}

}  // namespace

bool IsSectionStateName(const char* name) {
    const char* label = nullptr;
    return SectionOf(name, &label) != nullptr;
}

void CurrentSectionLabel(const ScriptRunner& runner, char* out) {
    out[0] = '\0';
    // The line last read: right after a jump that is the label line itself, and
    // a run that has read its section's last line may already point at the next label.
    for (int line = runner.line - 1; line >= 0; --line) {
        if (ScriptLine(line)[0] != '*') continue;
        ReadToken(1, out, line);
        return;
    }
}

bool ReadSectionState(const GameState& game, const char* name, int* value) {
    const char* wanted = nullptr;
    const SectionRunner* entry = SectionOf(name, &wanted);
    if (entry == nullptr) return false;
    const ScriptRunner& runner = game.*entry->runner;
    char label[kNameLength];
    CurrentSectionLabel(runner, label);
    if (value != nullptr) *value = runner.active == 1 && std::strcmp(label, wanted) == 0 ? 1 : 0;
    return true;
}

void WriteSectionStates(const GameState& game, std::FILE* file) {
    for (const SectionRunner& entry : kSectionRunners) {
        const ScriptRunner& runner = game.*entry.runner;
        if (runner.active != 1) continue;
        char label[kNameLength];
        CurrentSectionLabel(runner, label);
        if (label[0] != '\0') std::fprintf(file, "%s%s 1\n", entry.prefix, label);
    }
}
