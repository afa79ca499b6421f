#pragma once
// Everything the screens need from the computation core.

#include "benefits/core/benefit_report.hpp"
#include "benefits/core/chosen_edition.hpp"
#include "benefits/core/personal_data.hpp"
#include "benefits/core/records.hpp"
#include "benefits/core/wage_backup.hpp"
#include "benefits/core/wage_file.hpp"
