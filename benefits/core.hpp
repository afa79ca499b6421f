#pragma once
// Everything the screens need from the computation core.

#include "benefits/benefit_computation.hpp"
#include "benefits/benefit_report.hpp"
#include "benefits/personal_data.hpp"
#include "benefits/records.hpp"
#include "benefits/statutory_tables.hpp"
#include "benefits/wage_backup.hpp"
#include "benefits/wage_file.hpp"
