#pragma once
// The one way a file is rewritten: the new content is written completely to a
// temporary file beside the target and only then renamed over it, so a failed
// or interrupted write leaves the old file whole.

#include <cstdio>
#include <functional>
#include <string>

// Makes the temporary file the target: flushes it to the disk, gives it the
// target's permissions when the target exists, and renames it over the
// target. The stream stays open (it now belongs to the target's new content).
// False, with the target untouched, when any step fails.
bool CommitReplacement(std::FILE* temporary, const std::string& temporaryPath,
                       const std::string& target);

// Opens a temporary of a fresh name beside the target for writing, with the
// permissions a new file gets under the umask; null when it cannot.
std::FILE* OpenTemporaryBeside(const std::string& target, std::string& temporaryPath);

// Writes the target through write(), which returns false to abandon the write;
// the old file is replaced only when write() succeeded and every byte reached
// the disk. The temporary, a fresh name beside the target or the given name in
// the target's directory, is removed on failure.
bool WriteFileReplacing(const std::string& target, const std::function<bool(std::FILE*)>& write,
                        const std::string& temporaryName = "");
