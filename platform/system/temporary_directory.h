#pragma once
// The program's temporary directory. Its snapshot and scratch files have fixed
// names, so they live in a directory of this user alone: "ruv-<uid>" inside
// the first of TMP, TEMP, TMPDIR that is set, else /tmp, created with mode
// 0700. An existing directory of that name is used only when it is a real
// directory owned by this user with mode 0700; otherwise the next base is
// tried.
//
// Inside it every running program has a directory of its own ("run-" and a
// unique suffix) with a lock file beside it (the directory's name and
// ".lock") that the program keeps locked while it runs, so that two copies of the program never share a snapshot, and a
// directory whose lock is free belongs to a program that has ended.

#include <string>
#include <vector>

// This program's own directory inside the private one; empty when no base
// gives a safe directory or the run's directory cannot be made.
std::string TemporaryDirectory();

// The user's private directory that TemporaryDirectory lies in.
std::string PrivateTemporaryDirectory();

// The private directory rule on a given base directory.
std::string PrivateDirectoryIn(const std::string& base);

// The run directories inside a private directory whose programs no longer
// run (their lock is free), sorted by name; this program's own is never one.
std::vector<std::string> AbandonedRunDirectories(const std::string& privateDirectory);

// Deletes an abandoned run directory with everything in it; nothing when its
// program turns out to run after all. True when it is gone.
bool RemoveAbandonedRunDirectory(const std::string& runDirectory);
