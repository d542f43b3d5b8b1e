/*
 * Creates a uniquely named directory on construction and deletes it on destruction, while the
 * static Write and Read move whole files as raw bytes.
 */
#pragma once
// A fresh folder under the test's temporary folder, removed with everything in it afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "qv-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer, so path_ must be taken from it afterwards.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // With two owners, the first destroyed would delete the other's folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

    static void Write(const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed ASSERT returns from Write only; the calling test goes on.
        ASSERT_TRUE(out.good()) << "could not write " << file;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        // A file that can't be opened reads as "", the same as an empty one.
        if (in) text << in.rdbuf();
        return std::move(text).str();
    }

private:
    std::filesystem::path path_;
};
