// The game's files, by name. They live in memory, and are written through to a disk if there is
// one. A copy keeps the contents and loses the disk, so a copied world can never touch a save.
#pragma once

namespace draskel {

class Storage {};

}  // namespace draskel
