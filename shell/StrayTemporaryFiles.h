#pragma once
// Every save writes a temporary file beside the file it replaces and renames
// it over that file (AtomicFile.h). A program killed between the two leaves
// the temporary file behind. At start-up, before the settings are read, the
// game removes those of its own files' temporary files that nobody is
// writing any more: "Flipstakes.tdf.XXXXXX", "Flipstakes<ID>.tsd.XXXXXX"
// and "Flipstakes.sav.XXXXXX" in the data folder, where XXXXXX are the six
// letters or digits of a temporary name. Nothing else in the folder is
// touched.

#include <string>

// Removes them; the number removed.
int RemoveStrayTemporaryFiles(const std::string& dataFolder);
