#pragma once

#include <functional>
#include <string>
#include <vector>

// Zip archives. Every operation throws when it fails.
namespace tuvo::ZipUtils {

// An archive of one file.
void CompressFile(const std::string& formPath, const std::string& toPath);
// An archive of the files below the folder that have one of these names, bar ".meta" and ".manifest" files.
void CreateZipFile(const std::string& zipName, const std::string& folderName,
                   const std::vector<std::string>& containNames);

// Writes all files side by side into a folder that exists; the file named `last`, when given, after all the others.
void UnZipFile(const std::string& formPath, const std::string& toPath, const std::string& last = {});
// Does so for every archive below a folder, into folders of the same shape.
void UnZipFolder(const std::string& formPath, const std::string& toPath);

// Writes the files that `wanted` accepts (all, without it) below `folder`, keeping their folders, and reports the
// fraction done. An archive with a name that leads out of the folder is refused before anything is written.
void Extract(const std::string& zipPath, const std::string& folder, const std::function<void(double)>& progress,
             const std::function<bool(const std::string& name)>& wanted = {});

}  // namespace tuvo::ZipUtils
