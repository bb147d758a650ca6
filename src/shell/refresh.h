/// Fetches both tables from the data host, once for each launch. The last good copies serve when that fails.
#pragma once

namespace shell {

class Shell;

void LoadGameData(Shell& shell);

} // namespace shell
