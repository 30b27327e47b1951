#pragma once
// Registers the self-animation components and the trigger-clearing state behaviour (idempotent).
void RegisterSelfAnimClasses();
