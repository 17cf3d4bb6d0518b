/*
 * Keeps no values of its own: each call asks the storage for the one ini file, and a write hands
 * back its whole new contents only if the value differs.
 */
#include "core/save_file.hpp"

#include "engine/ini.hpp"
#include "engine/storage.hpp"

namespace draskel {

bool SaveFile::has_section(std::string_view section) const {
    return storage_->read_ini(name).has_section(section);
}

int SaveFile::number(std::string_view section, std::string_view key, int fallback) const {
    return storage_->read_ini(name).number(section, key).value_or(fallback);
}

std::string SaveFile::text(std::string_view section, std::string_view key,
                           std::string_view fallback) const {
    return std::string(storage_->read_ini(name).text(section, key).value_or(fallback));
}

void SaveFile::write(std::string_view section, std::string_view key, int value) const {
    // A missing key equals no number, so even a 0 is written the first time.
    if (storage_->read_ini(name).number(section, key) == value) return;
    write(section, key, std::to_string(value));
}

void SaveFile::write(std::string_view section, std::string_view key, std::string_view value) const {
    const Ini& ini = storage_->read_ini(name);
    // Likewise a missing key differs from an empty text, which therefore still gets its entry.
    if (ini.text(section, key) != value) storage_->write(name, ini.with(section, key, value));
}

void SaveFile::erase() const { storage_->remove(name); }

}  // namespace draskel
