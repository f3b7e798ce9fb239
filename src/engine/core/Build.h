#pragma once

// Facts about this build.
namespace engine::Build {

extern const char* const Version;
// The checkout, which holds content/ and tests/.
extern const char* const SourceFolder;
// Where the programs are.
extern const char* const ProgramFolder;

}  // namespace engine::Build
