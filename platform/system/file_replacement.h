#pragma once
// The one way a file is rewritten: the new content is written completely to a
// temporary file beside the target and only then renamed over it, so a failed
// or interrupted write leaves the old file whole.

#include <cstdio>
#include <functional>
#include <string>

// What a replacement guards against.
enum class TReplacementSafety {
  // The new content reaches the disk (fsync) before the rename: the user's
  // files survive a crash of the machine or a power cut.
  Durable,
  // Only the rename makes the new content the target, without waiting for
  // the disk. For scratch files of the program's own (undo snapshots and
  // working copies): a program that dies leaves its written pages in the
  // page cache, so the rename still gives whole old or whole new content to
  // the next start; only a crash of the machine could lose them, and with it
  // the session the scratch belonged to.
  Atomic,
};

// Makes the temporary file the target: flushes it (to the disk when durable),
// gives it the target's permissions when the target exists, and renames it
// over the target. The stream stays open (it now belongs to the target's new
// content). False, with the target untouched, when any step fails.
bool CommitReplacement(std::FILE* temporary, const std::string& temporaryPath,
                       const std::string& target,
                       TReplacementSafety safety = TReplacementSafety::Durable);

// Opens a temporary of a fresh name beside the target for writing, with the
// permissions a new file gets under the umask; null when it cannot.
std::FILE* OpenTemporaryBeside(const std::string& target, std::string& temporaryPath);

// Writes the target through write(), which returns false to abandon the write;
// the old file is replaced only when write() succeeded and every byte was
// written (and, when durable, reached the disk). The temporary, a fresh name
// beside the target or the given name in the target's directory, is removed
// on failure.
bool WriteFileReplacing(const std::string& target, const std::function<bool(std::FILE*)>& write,
                        const std::string& temporaryName = "",
                        TReplacementSafety safety = TReplacementSafety::Durable);

// How many replacements have waited for the disk since the program started.
long long DurableReplacementCount();
