/*
 * Packs and unpacks zip files with libzip. The public functions choose entries and target paths,
 * while Archive owns the open handle and does the reading, writing and error checks. A new archive
 * is filled by Add and reaches the disk only with Save; unpacking lists the entries with Files and
 * passes each to Write.
 */
#include "data/files/ZipUtils.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/files/FileTools.h"
#include "framework/Prelude.h"

namespace tuvo::ZipUtils {
namespace {

namespace fs = std::filesystem;

class Archive {
public:
    struct Entry {
        zip_uint64_t index;
        std::string name;
        zip_uint64_t size;
    };

    // The deleter is zip_discard, so an archive that is dropped before Save, for instance by an
    // exception, leaves its file unchanged.
    Archive(const std::string& path, int flags) : m_zip(zip_open(path.c_str(), flags, nullptr), zip_discard) {
        if (!m_zip) throw std::runtime_error("Cannot open the archive " + path);
    }

    std::vector<Entry> Files() const {
        std::vector<Entry> files;
        for (zip_int64_t i = 0; i < zip_get_num_entries(m_zip.get(), 0); ++i) {
            zip_stat_t stat;
            Check(zip_stat_index(m_zip.get(), i, 0, &stat) == 0);
            const std::string name = ReplaceAll(stat.name, "\\", "/");
            // Names that end in a slash are folders. Skipping them shifts positions in the list,
            // so each entry keeps its own archive index for Write.
            if (!name.empty() && !name.ends_with('/')) files.push_back({stat.index, name, stat.size});
        }
        return files;
    }

    // The file takes the entry's place whole, or the one that was there stays: a disk that fills up, or an entry
    // that is damaged, leaves no file cut short.
    void Write(const Entry& entry, const std::string& path, const std::function<void(std::int64_t)>& written) const {
        // Written beside the target, so that the rename stays within one folder and replaces the
        // old file in one step.
        const std::string draft = path + ".part";
        try {
            const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(zip_fopen_index(m_zip.get(), entry.index, 0),
                                                                           zip_fclose);
            Check(source != nullptr);
            std::ofstream target;
            target.exceptions(std::ios::failbit | std::ios::badbit);
            target.open(draft, std::ios::binary | std::ios::trunc);
            std::array<char, 2048> block;
            // The count is 0 at the end and negative on an error, so an error enters the loop and
            // is thrown there.
            while (const zip_int64_t count = zip_fread(source.get(), block.data(), block.size())) {
                if (count < 0) throw std::runtime_error(entry.name + ": " + zip_file_strerror(source.get()));
                target.write(block.data(), count);
                if (written) written(count);
            }
            // Closing may still fail on buffered bytes, and must do so before the rename while the
            // old file is in place.
            target.close();
            fs::rename(draft, path);
        } catch (...) {
            // The error code keeps a failed removal from replacing the exception that is passed
            // on.
            std::error_code ignored;
            fs::remove(draft, ignored);
            throw;
        }
    }

    // libzip reads the file only when the archive is closed, so it must stay in place until Save.
    void Add(const std::string& file, const std::string& name, int level) {
        zip_source_t* source = zip_source_file(m_zip.get(), file.c_str(), 0, 0);
        const zip_int64_t index = source ? zip_file_add(m_zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // The archive owns the source once it is added; until then it has to be freed here.
        if (index < 0) zip_source_free(source);
        Check(index >= 0 && zip_set_file_compression(m_zip.get(), index, ZIP_CM_DEFLATE, level) == 0);
    }

    void Save() {
        Check(zip_close(m_zip.get()) == 0);
        // A successful close has freed the handle, so it is released to keep the deleter off it.
        // After a failed close it is still valid, and Check can read its message.
        m_zip.release();
    }

private:
    void Check(bool succeeded) const {
        if (!succeeded) throw std::runtime_error(zip_strerror(m_zip.get()));
    }

    std::unique_ptr<zip_t, void (*)(zip_t*)> m_zip;
};

}  // namespace

void CompressFile(const std::string& formPath, const std::string& toPath) {
    Archive archive(toPath, ZIP_CREATE | ZIP_TRUNCATE);
    // Level 0 means libzip's default level, not storing without compression.
    archive.Add(formPath, fs::path(formPath).filename(), 0);
    archive.Save();
}

void CreateZipFile(const std::string& zipName, const std::string& folderName,
                   const std::vector<std::string>& containNames) {
    Archive archive(zipName, ZIP_CREATE | ZIP_TRUNCATE);
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folderName)) {
        const std::string name = file.path().filename();
        if (!file.is_regular_file() || name.ends_with(".meta") || name.ends_with(".manifest")) continue;
        // The relative path keeps files of the same name in different folders apart.
        if (std::ranges::count(containNames, name) > 0) archive.Add(file.path(), fs::relative(file, folderName), 5);
    }
    archive.Save();
}

void UnZipFile(const std::string& formPath, const std::string& toPath, const std::string& last) {
    const Archive archive(formPath, ZIP_RDONLY);
    std::vector<Archive::Entry> entries = archive.Files();
    // Moves the files named `last` to the end and keeps the order of the rest. If an earlier entry
    // fails, they are not written.
    std::stable_partition(entries.begin(), entries.end(), [&](const Archive::Entry& entry) {
        return last.empty() || fs::path(entry.name).filename() != last;
    });
    for (const Archive::Entry& entry : entries) {
        // Drops the entry's folders, so "a/x.txt" and "b/x.txt" share one target and the later one
        // wins.
        archive.Write(entry, FileTools::PathInside(toPath, fs::path(entry.name).filename().string()), {});
    }
}

void UnZipFolder(const std::string& formPath, const std::string& toPath) {
    for (const fs::directory_entry& entry : fs::directory_iterator(formPath)) {
        if (entry.is_directory()) {
            const fs::path target = toPath / entry.path().filename();
            // UnZipFile needs its folder to exist.
            fs::create_directories(target);
            UnZipFolder(entry.path(), target);
        } else if (entry.path().string().find(".meta") == std::string::npos) {
            UnZipFile(entry.path(), toPath);
        }
    }
}

void Extract(const std::string& zipPath, const std::string& folder, const std::function<void(double)>& progress,
             const std::function<bool(const std::string&)>& wanted) {
    const Archive archive(zipPath, ZIP_RDONLY);
    // Every path is worked out before the first write, and the sizes are summed for the fraction.
    std::vector<std::pair<Archive::Entry, fs::path>> plan;
    double total = 0, done = 0;
    for (const Archive::Entry& entry : archive.Files()) {
        if (wanted && !wanted(entry.name)) continue;
        plan.emplace_back(entry, FileTools::PathInside(folder, entry.name));
        total += entry.size;
    }
    for (const auto& [entry, path] : plan) {
        fs::create_directories(path.parent_path());
        // Called after each block: with files of 3000 and 1000 bytes the fractions are 0.512, 0.75
        // and 1. Without any bytes to write it is not called, so there is no division by 0.
        archive.Write(entry, path, [&](std::int64_t count) { progress((done += count) / total); });
    }
}

}  // namespace tuvo::ZipUtils
