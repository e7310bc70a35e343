// Sandbox only: what a restart does to the store. The live contents are
// replaced by the committed ones (flash, else the factory defaults), as a real
// restart loses every change that was not committed. 0, or an error number.
#pragma once

int nvram_sandbox_reload();
