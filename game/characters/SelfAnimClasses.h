#pragma once
// Registers the self-animation components (idempotent).
void RegisterSelfAnimClasses();
