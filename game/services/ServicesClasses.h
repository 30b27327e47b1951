#pragma once
// Registers the service start-up components (idempotent).
void RegisterServicesClasses();
