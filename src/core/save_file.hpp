#pragma once

#include <string>
#include <string_view>

namespace draskel {

class Storage;

// A view of the file that holds options, bindings, records and achievements. Reading is cheap, and
// so is writing a value that is there already; any other write is read back at once, and reaches
// the disk with the step's other changes when the step ends.
class SaveFile {
public:
    static constexpr std::string_view name = "saveData.ini";

    explicit SaveFile(Storage& storage) : storage_(&storage) {}

    bool has_section(std::string_view section) const;
    int number(std::string_view section, std::string_view key, int fallback) const;
    std::string text(std::string_view section, std::string_view key,
                     std::string_view fallback) const;

    void write(std::string_view section, std::string_view key, int value) const;
    void write(std::string_view section, std::string_view key, std::string_view value) const;
    void erase() const;

private:
    Storage* storage_;
};

}  // namespace draskel
